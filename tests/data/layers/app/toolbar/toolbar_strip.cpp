// The toolbar, the lowest window, reaching up into a list window.
#include "app/views/list_window.h"
