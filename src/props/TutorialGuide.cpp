/*
 * Steps through the lessons by polling the current one's test each frame, moving on by at most one
 * lesson per frame.
 */
#include "src/props/TutorialGuide.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace satchel {

void TutorialGuide::Start() {
    Show();
}

void TutorialGuide::Update() {
    // Stops at the last lesson, and also covers an empty list, before anything is indexed.
    if (currentLesson + 1 >= static_cast<int>(lessons.size())) return;
    const Lesson& lesson = lessons[currentLesson];
    // A lesson without a test stays on show.
    if (!lesson.isDone || !lesson.isDone()) return;
    ++currentLesson;
    Show();
}

void TutorialGuide::Show() {
    if (lessons.empty()) return;
    const Lesson& lesson = lessons[currentLesson];
    Log::Info("<color=cyan>[新手教学]</color> " + lesson.text);
    if (lessonText) lessonText->SetText(lesson.text);
    if (progressText)
        progressText->SetText(
            Format("第 {0} / {1} 课", currentLesson + 1, static_cast<int>(lessons.size())));
    if (banner) {
        banner->SetActive(false);
        banner->SetActive(true);
    }
}

}  // namespace satchel
