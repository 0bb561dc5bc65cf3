#pragma once
// The program's own files, which the dialogs may include.
struct AppWindows {};
