#include "progress/sqlite/sqlite_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QString>
#include <QVariant>

#include <atomic>
#include <cstdio>
#include <optional>
#include <utility>

namespace vorpeth::progress {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString PathText(const std::filesystem::path& path) {
  return QString::fromStdU16String(path.u16string());
}

// Each connection needs a name of its own within the process.
QString NewConnectionName() {
  static std::atomic<int> next{0};
  return QStringLiteral("vorpeth-history-%1").arg(next++);
}

// The schema, step by step: step N takes a file of version N - 1 to version N. A step only adds
// (tables, columns with defaults), so every row of an older file is kept as it was.
const std::vector<std::vector<const char*>>& Migrations() {
  static const std::vector<std::vector<const char*>> steps = {
      // 1: attempts as the drill first recorded them, Table Play's shoes, strategy cards.
      {
          "CREATE TABLE attempt ("
          " id INTEGER PRIMARY KEY,"
          " taken_at INTEGER NOT NULL,"    // milliseconds since 1970-01-01 UTC
          " utc_offset INTEGER NOT NULL,"  // minutes east of UTC on the local clock then
          " drill TEXT NOT NULL,"
          " system TEXT NOT NULL,"
          " decks INTEGER NOT NULL,"
          " is_right INTEGER NOT NULL,"
          " answer INTEGER NOT NULL,"  // hundredths
          " right_answer INTEGER NOT NULL,"
          " time_ms INTEGER NOT NULL,"
          " pace REAL,"
          " pace_reached REAL)",
          "CREATE INDEX attempt_taken_at ON attempt (taken_at)",
          "CREATE TABLE shoe_summary ("
          " id INTEGER PRIMARY KEY,"
          " taken_at INTEGER NOT NULL,"
          " utc_offset INTEGER NOT NULL,"
          " system TEXT NOT NULL,"
          " decks INTEGER NOT NULL,"
          " rounds INTEGER NOT NULL,"
          " hands INTEGER NOT NULL,"
          " bet_errors INTEGER NOT NULL,"
          " play_errors INTEGER NOT NULL,"
          " ev_lost REAL NOT NULL)",
          "CREATE INDEX shoe_summary_taken_at ON shoe_summary (taken_at)",
          "CREATE TABLE strategy_card ("
          " card_key TEXT PRIMARY KEY,"
          " box INTEGER NOT NULL,"
          " due_at INTEGER NOT NULL,"
          " last_at INTEGER NOT NULL,"
          " right_count INTEGER NOT NULL,"
          " wrong_count INTEGER NOT NULL)",
      },
      // 2: what each attempt asked and how it was graded, and a countdown's own figures.
      {
          "ALTER TABLE attempt ADD COLUMN typing_ms INTEGER",
          "ALTER TABLE attempt ADD COLUMN cards_seen INTEGER",
          "ALTER TABLE attempt ADD COLUMN hold_back INTEGER",
          "ALTER TABLE attempt ADD COLUMN asked TEXT NOT NULL DEFAULT ''",
          "ALTER TABLE attempt ADD COLUMN convention TEXT NOT NULL DEFAULT ''",
      },
  };
  return steps;
}

enum class Outcome { Open, Damaged, Unusable, Newer };

struct Failure {
  Outcome outcome;
  QString why;
};

// SQLite's primary result codes that mean the file itself is not a sound database.
bool IsDamage(const QSqlError& error) {
  bool ok = false;
  const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
  return ok && (code == 11 /* SQLITE_CORRUPT */ || code == 26 /* SQLITE_NOTADB */);
}

Failure FailureOf(const QSqlError& error) {
  const QString why =
      error.databaseText().isEmpty() ? error.text() : error.databaseText();
  return {IsDamage(error) ? Outcome::Damaged : Outcome::Unusable, why};
}

QVariant Optional(const std::optional<std::int64_t>& v) {
  return v ? QVariant(static_cast<qlonglong>(*v)) : QVariant();
}
QVariant Optional(const std::optional<int>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant Optional(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }

// Reads a column by name, so that a file of an older version (without it) reads as the default.
class Row {
 public:
  explicit Row(const QSqlQuery& query) : query_(query), record_(query.record()) {}
  QVariant Get(const char* name) const {
    const int i = record_.indexOf(QLatin1String(name));
    return i < 0 ? QVariant() : query_.value(i);
  }
  std::int64_t Int(const char* name) const { return Get(name).toLongLong(); }
  std::string Text(const char* name) const { return Get(name).toString().toStdString(); }
  template <typename T>
  std::optional<T> Maybe(const char* name) const {
    const QVariant v = Get(name);
    if (v.isNull()) return std::nullopt;
    if constexpr (std::is_same_v<T, double>) {
      return v.toDouble();
    } else {
      return static_cast<T>(v.toLongLong());
    }
  }

 private:
  const QSqlQuery& query_;
  QSqlRecord record_;
};

AttemptRow AttemptOf(const Row& r) {
  AttemptRow a;
  a.id = r.Int("id");
  a.at = {r.Int("taken_at"), static_cast<std::int32_t>(r.Int("utc_offset"))};
  a.drill = r.Text("drill");
  a.system = r.Text("system");
  a.decks = static_cast<int>(r.Int("decks"));
  a.right = r.Int("is_right") != 0;
  a.answer = r.Int("answer");
  a.rightAnswer = r.Int("right_answer");
  a.timeMs = r.Int("time_ms");
  a.typingMs = r.Maybe<std::int64_t>("typing_ms");
  a.pace = r.Maybe<double>("pace");
  a.paceReached = r.Maybe<double>("pace_reached");
  a.cardsSeen = r.Maybe<int>("cards_seen");
  a.holdBack = r.Maybe<int>("hold_back");
  a.asked = r.Text("asked");
  a.convention = r.Text("convention");
  return a;
}

ShoeSummaryRow ShoeOf(const Row& r) {
  ShoeSummaryRow s;
  s.id = r.Int("id");
  s.at = {r.Int("taken_at"), static_cast<std::int32_t>(r.Int("utc_offset"))};
  s.system = r.Text("system");
  s.decks = static_cast<int>(r.Int("decks"));
  s.rounds = static_cast<int>(r.Int("rounds"));
  s.hands = static_cast<int>(r.Int("hands"));
  s.betErrors = static_cast<int>(r.Int("bet_errors"));
  s.playErrors = static_cast<int>(r.Int("play_errors"));
  s.evLost = r.Get("ev_lost").toDouble();
  return s;
}

// The whole table `table` (a name from this file, never from outside), oldest first.
template <typename T, typename Read>
bool ReadAll(const QSqlDatabase& db, const char* sql, Read read, std::vector<T>& rows,
             QSqlError& error) {
  QSqlQuery query(db);
  query.setForwardOnly(true);
  if (!query.exec(QLatin1String(sql))) {
    error = query.lastError();
    return false;
  }
  while (query.next()) rows.push_back(read(Row(query)));
  return true;
}

constexpr const char* kSelectAttempts = "SELECT * FROM attempt ORDER BY taken_at, id";
constexpr const char* kSelectShoes = "SELECT * FROM shoe_summary ORDER BY taken_at, id";

class SqliteStore final : public ProgressStore {
 public:
  SqliteStore(QString connection, std::string notice)
      : connection_(std::move(connection)), notice_(std::move(notice)) {}
  ~SqliteStore() override {
    Db().close();
    QSqlDatabase::removeDatabase(connection_);
  }

  bool AddAttempt(AttemptRow& a) override {
    return Write([&](QSqlQuery& q) {
      q.prepare(QStringLiteral(
          "INSERT INTO attempt (taken_at, utc_offset, drill, system, decks, is_right, answer,"
          " right_answer, time_ms, typing_ms, pace, pace_reached, cards_seen, hold_back, asked,"
          " convention) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
      for (const QVariant& v :
           {QVariant(static_cast<qlonglong>(a.at.utcMs)), QVariant(a.at.offsetMinutes),
            QVariant(Q(a.drill)), QVariant(Q(a.system)), QVariant(a.decks),
            QVariant(a.right ? 1 : 0), QVariant(static_cast<qlonglong>(a.answer)),
            QVariant(static_cast<qlonglong>(a.rightAnswer)),
            QVariant(static_cast<qlonglong>(a.timeMs)), Optional(a.typingMs), Optional(a.pace),
            Optional(a.paceReached), Optional(a.cardsSeen), Optional(a.holdBack),
            QVariant(Q(a.asked)), QVariant(Q(a.convention))}) {
        q.addBindValue(v);
      }
      if (!q.exec()) return false;
      a.id = q.lastInsertId().toLongLong();
      return true;
    });
  }

  bool AddShoeSummary(ShoeSummaryRow& s) override {
    return Write([&](QSqlQuery& q) {
      q.prepare(QStringLiteral(
          "INSERT INTO shoe_summary (taken_at, utc_offset, system, decks, rounds, hands,"
          " bet_errors, play_errors, ev_lost) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
      for (const QVariant& v :
           {QVariant(static_cast<qlonglong>(s.at.utcMs)), QVariant(s.at.offsetMinutes),
            QVariant(Q(s.system)), QVariant(s.decks), QVariant(s.rounds), QVariant(s.hands),
            QVariant(s.betErrors), QVariant(s.playErrors), QVariant(s.evLost)}) {
        q.addBindValue(v);
      }
      if (!q.exec()) return false;
      s.id = q.lastInsertId().toLongLong();
      return true;
    });
  }

  bool SaveCard(const CardRow& c) override {
    return Write([&](QSqlQuery& q) {
      q.prepare(QStringLiteral(
          "INSERT OR REPLACE INTO strategy_card (card_key, box, due_at, last_at, right_count,"
          " wrong_count) VALUES (?, ?, ?, ?, ?, ?)"));
      for (const QVariant& v :
           {QVariant(Q(c.key)), QVariant(c.box), QVariant(static_cast<qlonglong>(c.dueUtcMs)),
            QVariant(static_cast<qlonglong>(c.lastUtcMs)), QVariant(c.rightCount),
            QVariant(c.wrongCount)}) {
        q.addBindValue(v);
      }
      return q.exec();
    });
  }

  std::vector<AttemptRow> Attempts() override {
    std::vector<AttemptRow> rows;
    QSqlError error;
    if (!ReadAll(Db(), kSelectAttempts, AttemptOf, rows, error)) ReadFailed(error);
    return rows;
  }

  std::vector<ShoeSummaryRow> ShoeSummaries() override {
    std::vector<ShoeSummaryRow> rows;
    QSqlError error;
    if (!ReadAll(Db(), kSelectShoes, ShoeOf, rows, error)) ReadFailed(error);
    return rows;
  }

  std::vector<CardRow> Cards() override {
    std::vector<CardRow> rows;
    QSqlError error;
    const auto read = [](const Row& r) {
      return CardRow{r.Text("card_key"),        static_cast<int>(r.Int("box")),
                     r.Int("due_at"),           r.Int("last_at"),
                     static_cast<int>(r.Int("right_count")),
                     static_cast<int>(r.Int("wrong_count"))};
    };
    if (!ReadAll(Db(), "SELECT * FROM strategy_card ORDER BY card_key", read, rows, error)) {
      ReadFailed(error);
    }
    return rows;
  }

  bool DeleteHistory() override {
    const bool deleted = Write([](QSqlQuery& q) {
      return q.exec(QStringLiteral("DELETE FROM attempt")) &&
             q.exec(QStringLiteral("DELETE FROM shoe_summary")) &&
             q.exec(QStringLiteral("DELETE FROM strategy_card"));
    });
    if (deleted) {
      // Leaves no trace of the deleted rows in the file's free pages; if another program is
      // reading just now this waits for the next time, and the rows are gone either way.
      QSqlQuery q(Db());
      q.exec(QStringLiteral("VACUUM"));
    }
    return deleted;
  }

  bool Keeps() const override { return true; }
  std::string Notice() const override { return notice_; }

 private:
  QSqlDatabase Db() const { return QSqlDatabase::database(connection_, false); }

  // One transaction: all of `body` or none of it.
  template <typename Body>
  bool Write(Body body) {
    QSqlDatabase db = Db();
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return WriteFailed(q.lastError());
    if (!body(q)) {
      const QSqlError error = q.lastError();
      QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
      return WriteFailed(error);
    }
    QSqlQuery commit(db);
    if (!commit.exec(QStringLiteral("COMMIT"))) {
      const QSqlError error = commit.lastError();
      QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
      return WriteFailed(error);
    }
    return true;
  }

  bool WriteFailed(const QSqlError& error) {
    notice_ = "The last answer could not be kept in your practice history (" +
              error.databaseText().toStdString() + ").";
    return false;
  }
  void ReadFailed(const QSqlError& error) {
    notice_ = "Your practice history could not be read (" + error.databaseText().toStdString() +
              ").";
  }

  QString connection_;
  std::string notice_;
};

// Opens `path` on a new connection, checks it and brings its schema up to date.
std::optional<Failure> Open(const QString& path, const QString& connection) {
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
  if (!db.isValid()) {
    return Failure{Outcome::Unusable, QStringLiteral("this build of Qt has no SQLite driver")};
  }
  db.setDatabaseName(path);
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
  if (!db.open()) return FailureOf(db.lastError());
  QSqlQuery q(db);
  // The schema check reads the file first: a file that is no database fails here.
  if (!q.exec(QStringLiteral("PRAGMA quick_check"))) return FailureOf(q.lastError());
  if (!q.next() || q.value(0).toString() != QLatin1String("ok")) {
    return Failure{Outcome::Damaged, QStringLiteral("its check found: ") + q.value(0).toString()};
  }
  q.finish();
  // A newer program's file is left exactly as it is: checked before anything is written.
  const auto newer = [](int version) {
    return Failure{Outcome::Newer,
                   QStringLiteral("it was written by a newer Vorpeth (schema %1; this one knows "
                                  "%2)")
                       .arg(version)
                       .arg(kSchemaVersion)};
  };
  if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return FailureOf(q.lastError());
  if (q.value(0).toInt() > kSchemaVersion) return newer(q.value(0).toInt());
  q.finish();
  if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL"))) return FailureOf(q.lastError());
  if (!q.next() || q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive)) {
    return Failure{Outcome::Unusable, QStringLiteral("its journal cannot be kept beside it")};
  }
  q.finish();
  if (!q.exec(QStringLiteral("PRAGMA synchronous = FULL"))) return FailureOf(q.lastError());

  // The write lock first, so that two programs never migrate the same file at once; it also
  // shows at once whether the file can be written at all.
  if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return FailureOf(q.lastError());
  const auto fail = [&db](const QSqlError& error) {
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return FailureOf(error);
  };
  if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return fail(q.lastError());
  const int version = q.value(0).toInt();
  q.finish();
  if (version > kSchemaVersion) {  // a newer program got there first
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return newer(version);
  }
  for (int step = version + 1; step <= kSchemaVersion; ++step) {
    for (const char* sql : Migrations()[static_cast<std::size_t>(step - 1)]) {
      if (!q.exec(QLatin1String(sql))) return fail(q.lastError());
    }
  }
  // The version is a number of this program's, never text from outside; a pragma takes no
  // bound parameter.
  if (version != kSchemaVersion &&
      !q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion))) {
    return fail(q.lastError());
  }
  if (!q.exec(QStringLiteral("COMMIT"))) return fail(q.lastError());
  return std::nullopt;
}

void Close(const QString& connection) {
  QSqlDatabase::database(connection, false).close();
  QSqlDatabase::removeDatabase(connection);
}

// "history.sqlite.damaged-2027-01-02T09-00-00", or with "-2", "-3", ... after it when a file of
// that name is there already. Empty when none is free.
QString AsideName(const QString& path, TimeStamp now) {
  std::string stamp = TimeText(now).substr(0, 19);
  for (char& c : stamp) {
    if (c == ':') c = '-';  // Windows takes no colon in a file name
  }
  const QString base = path + QStringLiteral(".damaged-") + Q(stamp);
  for (int n = 1; n < 1000; ++n) {
    const QString name = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
    if (!QFileInfo::exists(name) && !QFileInfo::exists(name + QStringLiteral("-wal"))) return name;
  }
  return {};
}

OpenedStore InMemory(const QString& path, const QString& why, bool newer) {
  const std::string file = path.toStdString();
  std::string notice =
      newer ? "Your practice history in " + file + " was left as it is: " + why.toStdString() +
                  "."
            : "Your practice history cannot be kept in " + file + ": " + why.toStdString() + ".";
  notice += " Practice goes on, but nothing of it will be kept when Vorpeth closes.";
  return {std::make_unique<MemoryStore>(notice), notice};
}

}  // namespace

OpenedStore OpenHistory(const std::filesystem::path& file, TimeStamp now) {
  const QString path = PathText(file);
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    return InMemory(path, QStringLiteral("its folder cannot be made"), false);
  }
  QString connection = NewConnectionName();
  std::optional<Failure> failure = Open(path, connection);
  if (!failure) return {std::make_unique<SqliteStore>(connection, std::string()), {}};
  Close(connection);
  if (failure->outcome != Outcome::Damaged) {
    return InMemory(path, failure->why, failure->outcome == Outcome::Newer);
  }

  // Damaged: moved aside with its journal, never over another file, and a new one begun.
  const QString aside = AsideName(path, now);
  if (aside.isEmpty() || !QFile::rename(path, aside)) {
    return InMemory(path, failure->why + QStringLiteral(", and it cannot be moved aside"), false);
  }
  const QString wal = path + QStringLiteral("-wal");
  if (QFileInfo::exists(wal)) QFile::rename(wal, aside + QStringLiteral("-wal"));
  QFile::remove(path + QStringLiteral("-shm"));  // an index of the journal, rebuilt from it
  const std::string notice = "Your practice history in " + path.toStdString() +
                             " could not be read (" + failure->why.toStdString() +
                             "). It was moved aside to " + aside.toStdString() +
                             ", and a new history starts now.";
  connection = NewConnectionName();
  failure = Open(path, connection);
  if (failure) {
    Close(connection);
    return InMemory(path, failure->why, false);
  }
  return {std::make_unique<SqliteStore>(connection, notice), notice};
}

bool ReadHistory(const std::filesystem::path& file, std::vector<AttemptRow>& attempts,
                 std::vector<ShoeSummaryRow>& shoes, std::string& error) {
  const QString path = PathText(file);
  if (!QFileInfo::exists(path)) return true;
  const QString connection = NewConnectionName();
  bool read = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(path);
    db.setConnectOptions(
        QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyWaitMs));
    QSqlError failure;
    if (!db.isValid()) {
      error = "this build of Qt has no SQLite driver";
    } else if (!db.open()) {
      failure = db.lastError();
    } else {
      // A file of version 0 has no tables yet: no rows.
      QSqlQuery q(db);
      if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        failure = q.lastError();
      } else if (q.value(0).toInt() == 0) {
        read = true;
      } else {
        read = ReadAll(db, kSelectAttempts, AttemptOf, attempts, failure) &&
               ReadAll(db, kSelectShoes, ShoeOf, shoes, failure);
      }
    }
    if (!read && error.empty()) {
      error = (failure.databaseText().isEmpty() ? failure.text() : failure.databaseText())
                  .toStdString();
    }
    db.close();
  }
  QSqlDatabase::removeDatabase(connection);
  return read;
}

std::filesystem::path DefaultHistoryFile() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return std::filesystem::path(folder.toStdU16String()) / kHistoryFileName;
}

}  // namespace vorpeth::progress
