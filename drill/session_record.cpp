#include "drill/session_record.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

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

std::string_view DrillName(DrillKind drill) {
  switch (drill) {
    case DrillKind::Countdown:
      return "Deck countdown";
    case DrillKind::TrueCount:
      return "True count";
    case DrillKind::Bet:
      return "Bet";
  }
  return "";
}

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

std::optional<std::string> WriteTextFile(const std::filesystem::path& path, std::string_view text) {
  const auto failed = [&path](const std::string& why) {
    return "The record could not be saved to " + path.string() + ": " + why +
           ". Nothing of the record is lost; choose another file.";
  };
  std::filesystem::path temporary = path;
  temporary += ".part";
  {
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      return failed(errno != 0 ? std::strerror(errno) : "the file cannot be created");
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
      const std::string why = errno != 0 ? std::strerror(errno) : "the file cannot be written";
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return failed(why);
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return failed(error.message());
  }
  return std::nullopt;
}

}  // namespace vorpeth::drill
