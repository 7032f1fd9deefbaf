#pragma once
// The keypad on which the player types a safe box's six-digit password.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace satchel {

class Button;
class ChestController;
class PanelStack;
class Text;

/// Runs the keypad panel: ten digit buttons, confirm and back, and the same on the keyboard
/// (digits of both rows, Backspace, Return or keypad Enter, Escape). The entry shows as six
/// slots of "*" and "_". A short or wrong entry shows an error for two seconds and clears;
/// a right one shows a confirmation, hides the panel and opens the safe box. Neither the
/// typed digits nor any password is ever logged.
class SafeBoxPasswordManager : public Component {
public:
    /// Digits an entry holds.
    static constexpr int passwordLength = 6;
    /// Seconds an error stays before the entry clears.
    static constexpr float errorSeconds = 2.0f;

    /// The safe box to open once the password is accepted.
    Ref<ChestController> _cachedSafeBoxForCurrentSession;
    /// The keypad panel.
    Ref<GameObject> passwordInputPanel;
    /// Shows the slots, an error or the confirmation.
    Ref<Text> passwordDisplayText;
    /// Entry i types the digit i.
    std::array<Ref<Button>, 10> numberButtons;
    /// Checks the entry.
    Ref<Button> confirmButton;
    /// The interface layer that holds the panel.
    Ref<GameObject> CanvaspasswordMenu;
    /// Closes the panel without opening.
    Ref<Button> backButton;
    /// Removes the last digit, as Backspace does (touch screens have no Backspace).
    Ref<Button> deleteButton;
    /// Text colour of error messages.
    Color errorColor{1, 0, 0, 1};
    /// Text colour of the slots.
    Color normalColor{1, 1, 1, 1};
    /// The digits typed so far.
    std::string currentPassword;
    /// The safe box being unlocked.
    Ref<ChestController> currentSafeBox;
    /// The panel accepts input.
    bool isInputActive = false;
    /// The interface's open panels: the keypad opens on top of them and Escape reaches it
    /// through them; without them the keypad reads Escape itself. Optional.
    Ref<PanelStack> panelStack;

    /// Opens the panel for a locked safe box.
    void StartPasswordInput(ChestController* safeBox);
    /// Appends a digit while input is active and the entry is not full.
    void OnNumberButtonClicked(int number);
    /// Checks a full entry; a short one shows the length error.
    void OnConfirmButtonClicked();
    /// Cancels, as Escape does.
    void OnBackButtonClicked();
    /// Removes the last digit typed, if any.
    void RemoveLastDigit();
    /// Closes the panel without opening the safe box.
    void ClosePasswordInput();
    /// Asks the safe box to validate the entry.
    void CheckPassword();
    /// Redraws the six slots.
    void UpdatePasswordDisplay();
    /// Shows an error, then clears the entry two seconds later.
    Routine ShowPasswordError(std::string errorMessage);
    /// Shows the confirmation, hides the panel and opens the safe box.
    Routine OnPasswordCorrect();
    /// Shows the panel for a chest without taking input.
    void OpenPasswordPanel(ChestController* chest);

    void Start() override;
    void Update() override;

private:
    void InitializeButtons();
    void HandleKeyboard();
    void ShowMessage(const std::string& message, Color color);
    void ShowMenu();
    void HidePanel();
};

}  // namespace satchel
