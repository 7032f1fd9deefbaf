#pragma once
// The tutorial's instructor: one lesson on show at a time, the next once it is done.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace satchel {

class Text;

/// Shows the first lesson whose task is not yet done, in order: a lesson whose task happens
/// to be done early still waits for the ones before it. Each new lesson replays the banner's
/// entrance and is logged with its text.
class TutorialGuide : public Component {
public:
    /// One thing to learn: what the player is told and when it counts as done.
    struct Lesson {
        /// The instruction shown.
        std::string text;
        /// True once the player did it; the last lesson stays on show whatever it says.
        std::function<bool()> isDone;
    };

    /// The lessons, in the order they are taught.
    std::vector<Lesson> lessons;
    /// The banner holding the texts; switched off and on to replay its entrance.
    Ref<GameObject> banner;
    /// Where the instruction is written.
    Ref<Text> lessonText;
    /// Where "第 N / M 课" is written.
    Ref<Text> progressText;
    /// The lesson on show.
    int currentLesson = 0;

    void Start() override;
    void Update() override;

private:
    void Show();
};

}  // namespace satchel
