// Remapping of weak handles after a subtree copy.
#include "platform/Ref.h"

namespace engine {

CloneContext::CloneContext() : previous_(current_) {
    current_ = this;
}

CloneContext::~CloneContext() {
    if (current_ == this)
        current_ = previous_;
}

void CloneContext::Remap() {
    current_ = previous_;
    for (RefBase* ref : refs_) {
        // A destroyed object's address may have been reused, so an expired handle is not looked
        // up. Handles to objects outside the copied subtree find no entry and keep their target.
        if (ref->obj_ == nullptr || ref->token_.expired())
            continue;
        auto it = map_.find(ref->obj_);
        if (it != map_.end())
            ref->Reset(it->second);
    }
    refs_.clear();
}

}  // namespace engine
