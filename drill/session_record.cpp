#include "drill/session_record.h"

#include "drill/answer_text.h"

namespace vorpeth::drill {
namespace {

std::string NumberField(std::optional<double> value) {
  if (!value) {
    return {};
  }
  return HundredthsText(ToHundredths(*value), '.');
}

std::string PaceField(const Attempt& attempt) {
  if (attempt.pace) {
    return NumberField(attempt.pace);
  }
  return attempt.drill == DrillKind::Countdown ? "own" : "";
}

}  // namespace

std::string CsvField(std::string_view text) {
  const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) {
    return std::string(text);
  }
  std::string field = "\"";
  for (const char c : text) {
    if (c == '"') {
      field += '"';
    }
    field += c;
  }
  field += '"';
  return field;
}

std::string RecordCsv(const std::vector<Attempt>& record) {
  std::string csv =
      "attempt,drill,system,decks,pace,pace reached,answer,right answer,result,seconds\r\n";
  for (const Attempt& a : record) {
    const std::string fields[] = {
        std::to_string(a.number),
        std::string(DrillName(a.drill)),
        a.system,
        std::to_string(a.decks),
        PaceField(a),
        NumberField(a.paceReached),
        HundredthsText(a.answer, '.'),
        HundredthsText(a.rightAnswer, '.'),
        a.right ? "right" : "wrong",
        HundredthsText((a.time.count() + 5) / 10, '.'),
    };
    bool first = true;
    for (const std::string& field : fields) {
      if (!first) {
        csv += ',';
      }
      first = false;
      csv += CsvField(field);
    }
    csv += "\r\n";
  }
  return csv;
}

}  // namespace vorpeth::drill
