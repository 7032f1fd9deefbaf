#pragma once
// The game's look in one place: colours, text sizes and spacing every panel is built from.

#include "engine/math/Color.h"

namespace satchel {

/// How a piece of text looks: size in canvas units (of the 1080-unit screen), colour, weight.
struct TextStyle {
    float size = 34.0f;
    Color color = Color::white();
    bool bold = false;
};

/// The face of a button in each of its states, and the colour of its words.
struct ButtonStyle {
    Color normal;
    Color highlighted;
    Color pressed;
    Color disabled;
    Color words;
};

/// The theme: dark slate panels with a brass rim, warm off-white words. Text sizes stay legible
/// on a phone held at arm's length: nothing smaller than `minimumTextSize`.
struct UiTheme {
    // ---- colours ----
    /// Panels that cover the HUD: fully opaque, so nothing below shows through.
    static constexpr Color panel = Color::FromBytes(22, 26, 36);
    /// A panel's header band and inset areas.
    static constexpr Color panelInset = Color::FromBytes(30, 35, 48);
    /// The thin rim around panels and buttons.
    static constexpr Color rim = Color::FromBytes(168, 140, 86);
    /// The rim of plain buttons, quieter than a panel's.
    static constexpr Color buttonRim = Color::FromBytes(236, 230, 214, 90);
    /// An empty cell of an item grid.
    static constexpr Color cell = Color::FromBytes(44, 50, 66);
    /// The well a grid's cells sit in.
    static constexpr Color cellWell = Color::FromBytes(14, 16, 24);
    /// The brass accent: titles, highlights.
    static constexpr Color accent = Color::FromBytes(232, 190, 104);
    /// Ordinary words.
    static constexpr Color words = Color::FromBytes(236, 232, 220);
    /// Secondary words: captions, hints.
    static constexpr Color quietWords = Color::FromBytes(190, 186, 174);
    /// The health bar's fill and its empty track.
    static constexpr Color health = Color::FromBytes(196, 52, 44);
    static constexpr Color healthTrack = Color::FromBytes(46, 18, 18);

    // ---- buttons ----
    /// On-screen controls over the 3D view: translucent so the maze still reads behind them.
    static constexpr ButtonStyle controlButton{
        Color::FromBytes(22, 26, 38, 200), Color::FromBytes(36, 42, 60, 215),
        Color::FromBytes(92, 80, 52, 235), Color::FromBytes(22, 26, 38, 110), words};
    /// Buttons on panels.
    static constexpr ButtonStyle panelButton{
        Color::FromBytes(48, 55, 74), Color::FromBytes(62, 70, 94), Color::FromBytes(120, 98, 56),
        Color::FromBytes(36, 40, 50), words};
    /// The one button a screen is about (start, confirm): brass with dark words.
    static constexpr ButtonStyle primaryButton{
        accent, Color::FromBytes(244, 208, 132), Color::FromBytes(190, 150, 76),
        Color::FromBytes(120, 108, 84), Color::FromBytes(34, 26, 16)};
    /// The fire button: red, the one control that must be found without looking.
    static constexpr ButtonStyle fireButton{
        Color::FromBytes(150, 40, 34, 220), Color::FromBytes(176, 52, 44, 230),
        Color::FromBytes(220, 92, 60, 240), Color::FromBytes(90, 40, 36, 120), words};
    /// The use button: brass, the action that opens doors and chests.
    static constexpr ButtonStyle useButton{
        Color::FromBytes(120, 94, 44, 215), Color::FromBytes(146, 116, 56, 225),
        Color::FromBytes(200, 160, 80, 240), Color::FromBytes(80, 66, 40, 120), words};

    // ---- text ----
    /// No text on screen is smaller than this.
    static constexpr float minimumTextSize = 28.0f;
    /// Captions under symbols and small hints.
    static constexpr TextStyle caption{30.0f, quietWords, false};
    /// Ordinary labels.
    static constexpr TextStyle label{34.0f, words, false};
    /// Panel titles.
    static constexpr TextStyle title{44.0f, accent, true};
    /// Titles of the sections inside a panel.
    static constexpr TextStyle heading{34.0f, accent, true};
    /// Numbers the player reads at a glance (ammunition, health).
    static constexpr TextStyle number{44.0f, words, true};
    /// A symbol's size as a share of its button's height.
    static constexpr float symbolShare = 0.42f;

    // ---- spacing ----
    /// Distance from the screen's edges to the HUD.
    static constexpr float screenMargin = 40.0f;
    /// The width the backpack and the home base are laid out for: a squarer screen shows
    /// their canvases scaled down rather than cut.
    static constexpr float layoutWidth = 1920.0f;
    /// Inner padding of panels.
    static constexpr float padding = 28.0f;
    /// Space between related widgets.
    static constexpr float gap = 14.0f;
    /// Space between groups of widgets.
    static constexpr float spacing = 28.0f;
    /// Thickness of rims.
    static constexpr float rimWidth = 3.0f;
    /// Height of a title row above a section.
    static constexpr float titleRow = 56.0f;
};

}  // namespace satchel
