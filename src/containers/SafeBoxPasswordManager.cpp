/*
 * Collects a six-digit entry from buttons or keyboard and lets the safe box judge it.
 * StartPasswordInput stores the box, clears the entry and sets isInputActive, which gates typing
 * and confirming. A confirmed full entry goes through CheckPassword to one of two timed routines:
 * ShowPasswordError, which wipes the entry, or OnPasswordCorrect, which hides the panel and opens
 * the box. The box is held twice: currentSafeBox is asked to validate, while
 * _cachedSafeBoxForCurrentSession is the one that gets opened.
 */
#include "src/containers/SafeBoxPasswordManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/containers/ChestController.h"
#include "src/game/PanelStack.h"

namespace satchel {

namespace {

constexpr Color kAcceptedColor{0, 1, 0, 1};
constexpr float kBeforeConfirmation = 0.3f;
constexpr float kConfirmationSeconds = 1.0f;

// Clears before subscribing, so running InitializeButtons again does not make one click type a
// digit twice. An unassigned button is skipped.
void Replace(const Ref<Button>& button, std::function<void()> listener) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Subscribe(*button, std::move(listener));
}

void SetActiveIfSet(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The digit a key types, or -1.
int DigitOf(Key key) {
    // Relies on the ten codes of each row being consecutive in Key. Digit0 + 7 gives 7 here;
    // Keypad0 + 7 falls outside this range and gives 7 from the second test.
    int main = static_cast<int>(key) - static_cast<int>(Key::Digit0);
    if (main >= 0 && main <= 9) return main;
    int pad = static_cast<int>(key) - static_cast<int>(Key::Keypad0);
    if (pad >= 0 && pad <= 9) return pad;
    return -1;
}

}  // namespace

void SafeBoxPasswordManager::Start() {
    InitializeButtons();
}

void SafeBoxPasswordManager::InitializeButtons() {
    Ref<SafeBoxPasswordManager> self = this;
    for (int digit = 0; digit < 10; ++digit) {
        // The digit is captured by value, so each handler keeps its own number after the loop has
        // moved on.
        Replace(numberButtons[digit], [self, digit] {
            if (self) self->OnNumberButtonClicked(digit);
        });
    }
    Replace(confirmButton, [self] {
        if (self) self->OnConfirmButtonClicked();
    });
    Replace(backButton, [self] {
        if (self) self->OnBackButtonClicked();
    });
    Replace(deleteButton, [self] {
        if (self) self->RemoveLastDigit();
    });
}

// ---- opening and closing ----

void SafeBoxPasswordManager::StartPasswordInput(ChestController* safeBox) {
    if (!safeBox) {
        Log::Error("[SafeBoxPasswordManager] 传入的保险箱引用为空！");
        return;
    }
    _cachedSafeBoxForCurrentSession = safeBox;
    currentSafeBox = safeBox;
    currentPassword.clear();
    isInputActive = true;
    SetActiveIfSet(passwordInputPanel, true);
    UpdatePasswordDisplay();
    // The confirmation leaves its colour on the label and HidePanel does not restore it, so a new
    // session starts by resetting it.
    if (passwordDisplayText) passwordDisplayText->color = normalColor;
    ShowMenu();
    Log::Info("[SafeBoxPasswordManager] 密码输入界面已激活");
}

// Unlike StartPasswordInput, this leaves isInputActive as it was and does not show the
// CanvaspasswordMenu layer.
void SafeBoxPasswordManager::OpenPasswordPanel(ChestController* chest) {
    Log::Info("[SafeBoxPasswordManager] OpenPasswordPanel 被调用，传入的 chest: " +
              (chest ? chest->name() : std::string("NULL")));
    if (!chest) {
        Log::Error("[SafeBoxPasswordManager] 尝试打开面板但传入的 chest 为 null！");
        return;
    }
    _cachedSafeBoxForCurrentSession = chest;
    currentSafeBox = chest;
    SetActiveIfSet(passwordInputPanel, true);
    currentPassword.clear();
    UpdatePasswordDisplay();
}

void SafeBoxPasswordManager::ShowMenu() {
    if (!CanvaspasswordMenu) return;
    if (!panelStack) {
        CanvaspasswordMenu->SetActive(true);
        return;
    }
    Ref<SafeBoxPasswordManager> self = this;
    panelStack->Open(*CanvaspasswordMenu, [self] {
        if (self) self->ClosePasswordInput();
    });
}

// Keeps both safe box references, because OnPasswordCorrect still needs the cached one after
// hiding the panel. ClosePasswordInput is the call that drops them.
void SafeBoxPasswordManager::HidePanel() {
    isInputActive = false;
    currentPassword.clear();
    SetActiveIfSet(passwordInputPanel, false);
    SetActiveIfSet(CanvaspasswordMenu, false);
}

void SafeBoxPasswordManager::ClosePasswordInput() {
    HidePanel();
    currentSafeBox.Reset();
    _cachedSafeBoxForCurrentSession.Reset();
    Log::Info("[SafeBoxPasswordManager] 密码输入界面已关闭");
}

void SafeBoxPasswordManager::OnBackButtonClicked() {
    ClosePasswordInput();
}

// ---- typing ----

void SafeBoxPasswordManager::Update() {
    if (isInputActive) HandleKeyboard();
}

void SafeBoxPasswordManager::HandleKeyboard() {
    for (int k = static_cast<int>(Key::Digit0); k <= static_cast<int>(Key::Keypad9); ++k) {
        if (Input::GetKeyDown(static_cast<Key>(k))) OnNumberButtonClicked(DigitOf(Key(k)));
    }
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter))
        OnConfirmButtonClicked();
    if (Input::GetKeyDown(Key::Backspace)) RemoveLastDigit();
    // With a stack the key is left to the handler given in ShowMenu, so one press is not handled
    // in both places.
    if (Input::GetKeyDown(Key::Escape) && !panelStack) ClosePasswordInput();
}

void SafeBoxPasswordManager::OnNumberButtonClicked(int number) {
    if (!isInputActive || currentPassword.size() >= passwordLength) return;
    currentPassword += static_cast<char>('0' + number);
    UpdatePasswordDisplay();
}

void SafeBoxPasswordManager::RemoveLastDigit() {
    // Calling pop_back on an empty string is undefined behaviour, hence the guard.
    if (currentPassword.empty()) return;
    currentPassword.pop_back();
    UpdatePasswordDisplay();
}

void SafeBoxPasswordManager::UpdatePasswordDisplay() {
    if (!passwordDisplayText) return;
    std::string slots;
    // After three digits the label reads "* * * _ _ _".
    for (int i = 0; i < passwordLength; ++i) {
        if (i > 0) slots += ' ';
        slots += i < static_cast<int>(currentPassword.size()) ? '*' : '_';
    }
    passwordDisplayText->SetText(std::move(slots));
}

// ---- checking ----

void SafeBoxPasswordManager::OnConfirmButtonClicked() {
    if (!isInputActive) return;
    // Only a full entry is put to the safe box; a short one is turned down here without being
    // compared.
    if (currentPassword.size() == passwordLength) {
        CheckPassword();
        return;
    }
    Log::Info("[SafeBoxPasswordManager] 密码长度不足6位");
    StartRoutine(ShowPasswordError("密码必须是6位数字！"));
}

void SafeBoxPasswordManager::CheckPassword() {
    if (!currentSafeBox) {
        Log::Error("[SafeBoxPasswordManager] 当前保险箱引用为空！");
        return;
    }
    if (currentSafeBox->ValidatePassword(currentPassword)) {
        Log::Info("[SafeBoxPasswordManager] 密码正确！准备打开保险箱...");
        StartRoutine(OnPasswordCorrect());
    } else {
        Log::Info("[SafeBoxPasswordManager] 密码错误！");
        StartRoutine(ShowPasswordError("密码错误！"));
    }
}

void SafeBoxPasswordManager::ShowMessage(const std::string& message, Color color) {
    // What the keypad tells the player is in the log too; the entry itself never is.
    Log::Info("[SafeBoxPasswordManager] 提示: " + message);
    if (!passwordDisplayText) return;
    passwordDisplayText->SetText(message);
    passwordDisplayText->color = color;
}

Routine SafeBoxPasswordManager::ShowPasswordError(std::string errorMessage) {
    ShowMessage(errorMessage, errorColor);
    // Typing goes on meanwhile; whatever is typed is dropped with the rest.
    co_await Seconds(errorSeconds);
    currentPassword.clear();
    UpdatePasswordDisplay();
    // UpdatePasswordDisplay changes only the text, so the colour has to be put back separately.
    if (passwordDisplayText) passwordDisplayText->color = normalColor;
    Log::Info("[SafeBoxPasswordManager] 密码错误，已自动清除，可以重新输入");
}

Routine SafeBoxPasswordManager::OnPasswordCorrect() {
    Log::Info("[SafeBoxPasswordManager] 密码正确！准备打开保险箱...");
    // Together with the second wait, the box opens about 1.3 seconds after the entry was accepted.
    co_await Seconds(kBeforeConfirmation);
    ShowMessage("密码正确！", kAcceptedColor);
    co_await Seconds(kConfirmationSeconds);
    HidePanel();
    // Read only after the waits: ClosePasswordInput resets this reference, so backing out in the
    // meantime ends in the error branch and the box stays unopened by this routine.
    if (ChestController* safeBox = _cachedSafeBoxForCurrentSession.get()) {
        safeBox->OpenChestNormally();
        _cachedSafeBoxForCurrentSession.Reset();
        Log::Info("[SafeBoxPasswordManager] 成功调用保险箱的OpenChestNormally方法");
    } else {
        Log::Error("[SafeBoxPasswordManager] 缓存的保险箱为 null，无法打开！");
    }
}

}  // namespace satchel
