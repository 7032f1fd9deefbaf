#pragma once
// The end-of-day summary panel of the home base.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace satchel {

class Button;
class Text;

/// Shows the day's summary; closing it starts the day change.
class DaySummaryUI : public Component {
public:
    /// The summary's text.
    Ref<Text> summaryText;
    /// Closes the summary and ends the day.
    Ref<Button> closeButton;

    /// Shows the panel with the message.
    void ShowSummary(const std::string& message);
    /// Hides the panel and starts the day change.
    void OnClosePressed();
    /// Hides the panel.
    void ClosePanel();

    void Awake() override;
};

}  // namespace satchel
