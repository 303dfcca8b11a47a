// The help: pages on how to play, turned with its next and previous buttons and closed by its
// close button, on the first game, from the pause panel and from the menu.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/UIText.h"

namespace twofold {

class SoundControl;

class HelpPanel : public engine::ComponentOf<HelpPanel> {
public:
    // Set by the scene: the pages in reading order, the two page buttons, the page number and
    // the sound control that clicks.
    std::vector<engine::Ref<engine::GameObject>> pages;
    engine::Ref<engine::GameObject> buttonPrevious;
    engine::Ref<engine::GameObject> buttonNext;
    engine::Ref<engine::UIText> textPage;
    engine::Ref<SoundControl> sound;
    // What the close button does instead of hiding the panel (the first game's help).
    std::function<void()> onClose;

    // Throws MissingWire unless the scene handed in every field above but onClose.
    void CheckWired() const;
    // Opens the panel at its first page, with a click.
    void Open();
    // Shows the panel at its first page, or hides it.
    void Show(bool isShow);
    bool IsShown() const;
    void NextPage();
    void PreviousPage();
    void Close();

private:
    void ShowPage(int index);

    int pageIndex_ = 0;
};

}  // namespace twofold
