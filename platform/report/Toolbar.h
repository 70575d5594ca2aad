#pragma once
// The preview toolbar as a model owned by the layout: it exists before any
// window, since layouts prepare it in their Initialize or ReportStart. Tools
// are addressed by index; a fresh toolbar holds the 21 engine tools 0–20.

#include "platform/report/Document.h"

#include <QString>

#include <memory>
#include <vector>

namespace rpt {

// What an engine tool does in the preview (added tools do nothing by
// themselves: the layout's click handler acts on their caption).
enum class ToolAction {
    None, Separator, Contents, Print, Copy, Find, SinglePage, MultiPage,
    ZoomOut, ZoomIn, ZoomBox, PreviousPage, NextPage, PageNumber, Back, Forward
};

class Tool {
public:
    Tool(int id, QString caption, ToolAction action) : caption(std::move(caption)), id_(id), action_(action) {}
    QString caption;
    QString tooltip;
    bool visible = true;
    bool enabled = true;
    bool selected = false;  // pressed
    int icon = 0;           // icon resource number; 0 = none
    int id() const { return id_; }
    ToolAction action() const { return action_; }

private:
    int id_;
    ToolAction action_;
};

class Toolbar {
public:
    Toolbar() { reset(); }
    int count() const { return int(tools_.size()); }
    // nullptr for an index the toolbar lacks.
    Tool* tool(int index) const
    {
        return index >= 0 && index < count() ? tools_[size_t(index)].get() : nullptr;
    }
    Tool& operator[](int index) const { return *tools_.at(size_t(index)); }
    // Appends; returns the new tool's index.
    int add(const QString& caption)
    {
        tools_.push_back(std::make_unique<Tool>(count(), caption, ToolAction::None));
        return count() - 1;
    }
    // Sets the icon of a tool; false when the index is missing.
    bool addIcon(int index, int iconId)
    {
        if (Tool* t = tool(index)) {
            t->icon = iconId;
            return true;
        }
        return false;
    }
    // Back to the 21 engine tools.
    void reset();
    // Keeps only the first n tools (a smaller toolbar, for tests and viewers).
    void truncate(int n)
    {
        if (n < count()) tools_.resize(size_t(std::max(0, n)));
    }
    FontSpec font{QStringLiteral("Arial"), 8};
    int revision = 0;  // bumped by the preview's binder to notice changes

private:
    std::vector<std::unique_ptr<Tool>> tools_;
};

}  // namespace rpt
