#pragma once

#include "course/Context.h"

namespace course {

// The title and the four menus, over the course variables that declare_variables makes.
void declare_variables(Context& course);
// The title rows every menu and text screen of the course begins with (text mode 3).
void show_title(Context& course);
// Label MAN010: the main menu, shown until the user leaves; every way out is shutdown's
// runtime::ExitRequest.
[[noreturn]] void main_menu(Context& course);

}  // namespace course
