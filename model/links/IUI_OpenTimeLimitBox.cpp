/*
 * Opens the time-limit box window and fills it through a callback that holds the box by reference.
 */
#include "model/links/IUI_OpenTimeLimitBox.h"

#include "model/links/OpenWindow.h"
#include "ui/WindowNames.h"

namespace game {

bool IUI_OpenTimeLimitBox::Open(const TimeLimitBox& box) {
    return OpenWindow<IUI_OpenTimeLimitBox>(WindowNames::kUI_OpenTimeLimitBox, "PopUp",
                                            [&box](IUI_OpenTimeLimitBox& w) { w.InitWithData(box); }) != nullptr;
}

}  // namespace game
