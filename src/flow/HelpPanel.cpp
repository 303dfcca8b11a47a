// The help's pages.
#include "flow/HelpPanel.h"

#include <algorithm>
#include <string>

#include "merge/SoundControl.h"
#include "merge/SoundIndex.h"
#include "platform/World.h"
#include "rules/RequireWired.h"

namespace twofold {

// An empty page list counts as a missing wire, just as one empty entry does.
void HelpPanel::CheckWired() const {
    bool everyPage = !pages.empty();
    for (const engine::Ref<engine::GameObject>& page : pages)
        everyPage = everyPage && page;
    RequireWired("HelpPanel", {{"pages", everyPage},
                               {"buttonPrevious", buttonPrevious},
                               {"buttonNext", buttonNext},
                               {"textPage", textPage},
                               {"sound", sound}});
}

void HelpPanel::Open() {
    sound->PlaySound(SoundIndex::BUTTON_CLICK);
    Show(true);
}

void HelpPanel::Show(bool isShow) {
    // The page is reset on hiding as well as on showing, so the panel never reappears at the page
    // where it was left.
    ShowPage(0);
    gameObject().SetActive(isShow);
}

bool HelpPanel::IsShown() const {
    return gameObject().activeInHierarchy();
}

void HelpPanel::NextPage() {
    // Adding one before comparing also covers an empty list, where 1 >= 0 returns. At the last
    // page the press is silent, since the click comes after this test.
    if (pageIndex_ + 1 >= static_cast<int>(pages.size())) return;
    sound->PlaySound(SoundIndex::BUTTON_CLICK);
    ShowPage(pageIndex_ + 1);
}

void HelpPanel::PreviousPage() {
    if (pageIndex_ <= 0) return;
    sound->PlaySound(SoundIndex::BUTTON_CLICK);
    ShowPage(pageIndex_ - 1);
}

void HelpPanel::Close() {
    // The callback replaces the whole close: neither the click nor the hiding below happens, so it
    // has to do whatever of that is wanted.
    if (onClose) {
        onClose();
        return;
    }
    sound->PlaySound(SoundIndex::BUTTON_CLICK);
    Show(false);
}

void HelpPanel::ShowPage(int index) {
    const int count = static_cast<int>(pages.size());
    // The inner max keeps the upper bound from falling to -1 with no pages, which would make the
    // clamp's range invalid.
    pageIndex_ = std::clamp(index, 0, std::max(0, count - 1));
    for (int i = 0; i < count; ++i) {
        pages[static_cast<size_t>(i)]->SetActive(i == pageIndex_);
    }
    // The ends have no button that leads nowhere.
    buttonPrevious->SetActive(pageIndex_ > 0);
    buttonNext->SetActive(pageIndex_ + 1 < count);
    // The index counts from 0 and the label from 1: the first of three pages reads "1 / 3".
    textPage->text = std::to_string(pageIndex_ + 1) + " / " + std::to_string(count);
}

}  // namespace twofold
