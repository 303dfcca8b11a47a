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

class HelpPanel : public engine::ComponentOf<HelpPanel> {
public:
    // Set by the scene: the pages in reading order, the two page buttons and the page number.
    std::vector<engine::Ref<engine::GameObject>> pages;
    engine::Ref<engine::GameObject> buttonPrevious;
    engine::Ref<engine::GameObject> buttonNext;
    engine::Ref<engine::UIText> textPage;
    // What the close button does instead of hiding the panel (the first game's help).
    std::function<void()> onClose;

    // Opens the panel at its first page, with a click.
    void Open();
    // Shows the panel at its first page, or hides it.
    void Show(bool isShow);
    bool IsShown() const;
    // The help shown now in the world, if any (one is open at a time).
    static HelpPanel* ShownIn(const engine::World& world);
    void NextPage();
    void PreviousPage();
    void Close();
    int PageIndex() const { return pageIndex_; }

private:
    void ShowPage(int index);

    int pageIndex_ = 0;
};

}  // namespace twofold
