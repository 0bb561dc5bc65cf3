// The history, which stands above the project files and may read them.
#include "model/files/project_reader.h"
