#pragma once

#include <functional>
#include <string>

namespace controls {

// An edit box's text: set by the user or the program; the same text again changes nothing.
class EditModel {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) {
        if (text == text_)
            return;
        text_ = std::move(text);
        if (Changed)
            Changed();
    }
    std::function<void()> Changed; // the view's redraw

private:
    std::string text_;
};

} // namespace controls
