#pragma once
// Small pictures for the frame and the child windows' title bars, drawn rather than loaded.
#include <QIcon>

enum class WindowIconKind { Frame, Listing, Reservoirs, Wells, Diagram, Plot, Status };

QIcon WindowIcon(WindowIconKind kind);
