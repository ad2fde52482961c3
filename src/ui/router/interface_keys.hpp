#pragma once

namespace quarne::ui {

class UiScreenRouter;

/// Once a frame: the console and pause keys in gameplay, Back and focus cycling in menus.
void HandleInterfaceKeys(UiScreenRouter& router);

}  // namespace quarne::ui
