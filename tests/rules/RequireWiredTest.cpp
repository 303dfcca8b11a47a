// The wiring check: it names every collaborator left out, and passes a fully wired component.
#include "rules/RequireWired.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace twofold {
namespace {

TEST(RequireWired, NamesEveryMissingCollaboratorAndPassesWhenAllAreThere) {
    const auto present = std::make_shared<int>(1);
    const std::shared_ptr<int> absent;
    const std::function<void()> handler = [] {};
    const std::function<void()> noHandler;
    EXPECT_NO_THROW(RequireWired("Panel", {{"shooter", present}, {"onClose", handler}}));
    try {
        RequireWired("Panel", {{"shooter", absent}, {"scores", present}, {"onClose", noHandler}});
        FAIL() << "a missing collaborator passed";
    } catch (const MissingWire& e) {
        EXPECT_STREQ(e.what(), "Panel was built without shooter, onClose");
    }
}

}  // namespace
}  // namespace twofold
