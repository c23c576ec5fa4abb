#pragma once

// Speech for the windows that deal cards against the clock (the Count Drill, Table Play):
// - Voice: the program's own voice, a text-to-speech engine (Qt TextToSpeech: speech-dispatcher
//   on Linux, the system voice on Windows), for a player who hears the cards by it. A window
//   that deals with it waits for each word to end before it shows the next card, so that the
//   pace is what the player's ears allow.
// - ScreenReaderPaceLimit: how fast cards may come while a screen reader speaks them instead,
//   which the program cannot hear finish.

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace vorpeth::view {

// While a screen reader is running (and the program's own voice is not speaking the cards), the
// cards come no faster than this many a second. Orca says each notification as "notification
// Seven", about a second at its usual rate, and cuts short what it was saying when the next one
// comes: at one a second every card is heard whole.
inline constexpr double kScreenReaderCardsPerSecond = 1.0;

// kScreenReaderCardsPerSecond while a screen reader is listening (`screenReader`, as a rule
// QAccessible::isActive()) and `ownVoice` is off; otherwise no limit.
std::optional<double> ScreenReaderPaceLimit(bool ownVoice, bool screenReader);

class Voice : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  // Whether the voice can speak at all (an engine and a voice are installed).
  virtual bool Available() const = 0;
  // Speaks `text`, cutting short what it was saying; Spoken() follows once `text` is heard out.
  virtual void Say(const QString& text) = 0;
  virtual bool Speaking() const = 0;

 signals:
  void Spoken();
};

// The system's text-to-speech voice; one that is not Available where the program was built
// without Qt TextToSpeech or the system has no engine.
std::unique_ptr<Voice> MakeSystemVoice();

}  // namespace vorpeth::view
