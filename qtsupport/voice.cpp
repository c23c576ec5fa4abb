#include "qtsupport/voice.h"


#ifdef VORPETH_HAVE_TEXTTOSPEECH
#include <QTextToSpeech>
#endif

namespace vorpeth::view {
namespace {

#ifdef VORPETH_HAVE_TEXTTOSPEECH
class SystemVoice final : public Voice {
 public:
  SystemVoice() {
    connect(&speech_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
      const bool speaking = state == QTextToSpeech::Speaking;
      if (speaking_ && !speaking) {
        speaking_ = false;
        emit Spoken();
      }
      speaking_ = speaking;
    });
  }
  bool Available() const override {
    return speech_.state() != QTextToSpeech::Error && !speech_.availableVoices().isEmpty();
  }
  void Say(const QString& text) override {
    speaking_ = true;  // until the engine says it is done
    speech_.say(text);
  }
  bool Speaking() const override { return speaking_; }

 private:
  QTextToSpeech speech_;
  bool speaking_ = false;
};
#endif

class NoVoice final : public Voice {
 public:
  bool Available() const override { return false; }
  void Say(const QString&) override {}
  bool Speaking() const override { return false; }
};

}  // namespace

std::optional<double> ScreenReaderPaceLimit(bool ownVoice, bool screenReader) {
  if (ownVoice || !screenReader) return std::nullopt;
  return kScreenReaderCardsPerSecond;
}

std::unique_ptr<Voice> MakeSystemVoice() {
#ifdef VORPETH_HAVE_TEXTTOSPEECH
  return std::make_unique<SystemVoice>();
#else
  return std::make_unique<NoVoice>();
#endif
}

}  // namespace vorpeth::view
