#include "progress/history_csv.h"

#include <cmath>
#include <optional>

namespace vorpeth::progress {
namespace {

// Hundredths as "2.4", "-3", "0.87".
std::string Hundredths(std::int64_t h) {
  const std::int64_t size = h < 0 ? -h : h;
  std::string text = (h < 0 ? "-" : "") + std::to_string(size / 100);
  if (size % 100 != 0) {
    text += '.';
    text += static_cast<char>('0' + size / 10 % 10);
    if (size % 10 != 0) text += static_cast<char>('0' + size % 10);
  }
  return text;
}

std::string Number(std::optional<double> value) {
  return value ? Hundredths(std::llround(*value * 100.0)) : std::string();
}

std::string Seconds(std::optional<std::int64_t> ms) {
  return ms ? Hundredths((*ms + 5) / 10) : std::string();
}

std::string Whole(std::optional<int> n) { return n ? std::to_string(*n) : std::string(); }

void AddLine(std::string& csv, std::initializer_list<std::string> fields) {
  bool first = true;
  for (const std::string& field : fields) {
    if (!first) csv += ',';
    first = false;
    csv += HistoryCsvField(field);
  }
  csv += "\r\n";
}

}  // namespace

std::string HistoryCsvField(std::string_view text) {
  const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) return std::string(text);
  std::string field = "\"";
  for (const char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  field += '"';
  return field;
}

std::string HistoryCsv(const std::vector<AttemptRow>& attempts,
                       const std::vector<ShoeSummaryRow>& shoes) {
  std::string csv;
  AddLine(csv, {"time", "drill", "system", "decks", "asked", "convention", "answer",
                "right answer", "result", "seconds", "answer seconds", "pace", "pace reached",
                "cards seen", "hold back"});
  for (const AttemptRow& a : attempts) {
    std::string pace = Number(a.pace);
    if (!a.pace && a.drill == kCountdownDrill) pace = "own";
    AddLine(csv, {TimeText(a.at), DrillTitle(a.drill), a.system, std::to_string(a.decks), a.asked,
                  a.convention, Hundredths(a.answer), Hundredths(a.rightAnswer),
                  a.right ? "right" : "wrong", Seconds(a.timeMs), Seconds(a.typingMs), pace,
                  Number(a.paceReached), Whole(a.cardsSeen), Whole(a.holdBack)});
  }
  for (const ShoeSummaryRow& s : shoes) {
    const std::string ev = Hundredths(std::llround(s.evLost * 100.0));
    const std::string result = std::to_string(s.betErrors) + " bet errors, " +
                               std::to_string(s.playErrors) + " play errors, " + ev +
                               " units of expected value lost";
    AddLine(csv, {TimeText(s.at), "Table Play shoe", s.system, std::to_string(s.decks),
                  std::to_string(s.rounds) + " rounds, " + std::to_string(s.hands) + " hands", "",
                  "", "", result, "", "", "", "", "", ""});
  }
  return csv;
}

}  // namespace vorpeth::progress
