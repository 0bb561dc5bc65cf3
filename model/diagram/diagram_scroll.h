#pragma once
// Scrolling the diagram: the scroll requests move the zoom window (diagram_zoom.h) across the
// extents, and the scroll bars are worked out from it. Everything here is arithmetic; the diagram
// window applies the results to its bars and its drawing.

// Scroll-bar requests, numbered as the window system numbers them. On the horizontal bar "up"
// is left and "down" is right.
enum ScrollCode : int {
    ScrollLineUp = 0,
    ScrollLineDown = 1,
    ScrollPageUp = 2,
    ScrollPageDown = 3,
    ScrollThumbPosition = 4,
    ScrollThumbTrack = 5,
    ScrollTop = 6,
    ScrollBottom = 7,
    ScrollEnd = 8,
};

inline constexpr int kWheelNotch = 120;  // one wheel notch, a line

struct ScrollResult {
    bool handled = false;  // false for a request the diagram does not act on
    // The bar's position before and after; the drawn content moves by old - new pixels.
    int oldPosition = 0;
    int newPosition = 0;
};

// A line moves the window by a tenth of its span, a page by nine tenths, a thumb to the window
// whose edge lies at thumbPosition x span / client size; the window never leaves [0, 1] and keeps
// its span. A client size of 0 or less moves nothing on a thumb request.
ScrollResult DiagramHScroll(int code, int thumbPosition, int clientWidth);
ScrollResult DiagramVScroll(int code, int thumbPosition, int clientHeight);

// The wheel scrolls vertically: every 120 of delta turned up is a line up, every 120 turned down a
// line down. Smaller steps (fine-resolution wheels) add up until they make a notch.
ScrollResult DiagramWheel(int delta, int clientHeight);

// One scroll bar, in the window system's terms: positions minimum..maximum with a page of `page`.
struct ScrollBarState {
    int minimum = 0;
    int maximum = 0;   // size / span; 0 when the whole extent shows
    int page = 0;      // the client size
    int position = 0;  // size x window start / span
    // The bar is shown disabled when there is nothing to scroll.
    bool enabled() const { return maximum - minimum + 1 > page; }
    // The highest position a slider can take (a slider's range ends where its page fits).
    int sliderMaximum() const { return enabled() ? maximum - page + 1 : minimum; }
    friend bool operator==(const ScrollBarState&, const ScrollBarState&) = default;
};

struct DiagramScrollBars {
    ScrollBarState horizontal;
    ScrollBarState vertical;
};

// The bars for a client area of this size and the present zoom window.
DiagramScrollBars UpdateDiagramScrollBars(int width, int height);
