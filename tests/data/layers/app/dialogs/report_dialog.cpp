// A dialog reaching into the frame.
#include "app/app_windows.h"
#include "app/frame/report_commands.h"
