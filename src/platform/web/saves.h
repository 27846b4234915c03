#pragma once

namespace qp {

// Keeps the save area in the browser's IndexedDB: the page reads it in before the game starts, and every change is
// handed back to the browser as soon as it is made. Where the browser refuses, the game is told, as of a full disk.
class BrowserSaves {
public:
    BrowserSaves();
    BrowserSaves(const BrowserSaves&) = delete;
    ~BrowserSaves();
};

}  // namespace qp
