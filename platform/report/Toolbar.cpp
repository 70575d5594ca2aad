/*
 * Builds the standard tool set of a toolbar from two tables read in step, so that a tool's place,
 * id, caption and action stay tied together.
 */
#include "platform/report/Toolbar.h"

namespace rpt {

void Toolbar::reset()
{
    // The old tools are destroyed here, so a Tool pointer taken before a reset must not be used
    // after it.
    tools_.clear();
    // Order matters: the position becomes the tool's id, and GridPreviewReport hides Print by its
    // index, 2.
    static const ToolAction actions[21] = {
        ToolAction::Contents,  ToolAction::Separator, ToolAction::Print,      ToolAction::Separator,
        ToolAction::Copy,      ToolAction::Separator, ToolAction::Find,       ToolAction::Separator,
        ToolAction::SinglePage, ToolAction::MultiPage, ToolAction::Separator, ToolAction::ZoomOut,
        ToolAction::ZoomIn,    ToolAction::ZoomBox,   ToolAction::Separator,  ToolAction::PreviousPage,
        ToolAction::NextPage,  ToolAction::PageNumber, ToolAction::Separator, ToolAction::Back,
        ToolAction::Forward};
    static const char* const captions[21] = {"", "", "&Yazdır", "", "", "", "", "", "", "", "", "",
                                       "", "", "", "", "", "", "", "", ""};
    for (int i = 0; i < 21; ++i) {
        auto t = std::make_unique<Tool>(i, QString::fromUtf8(captions[i]), actions[i]);
        if (actions[i] == ToolAction::Contents)
            t->enabled = false;
        tools_.push_back(std::move(t));
    }
    font = FontSpec{QStringLiteral("Arial"), 8};
}

}  // namespace rpt
