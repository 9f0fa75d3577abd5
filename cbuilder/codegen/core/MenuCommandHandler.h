// The command handler of an item of a form's designed menu: a click on the
// item in the form designer takes the programmer to its handler in the form
// class's implementation file, inserting the handler, and the class's
// OnCommand with its dispatch block, first when they are missing.
#pragma once

#include "DocumentManager.h"
#include "LibraryState.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace cbuilder::resources {
class clsResEdit;
}

namespace cbuilder::codegen {

// The designer menu click: the form's class string and "Menu" value, the
// name of the form's class and the clicked item's index (from 1).
struct MenuClick {
    std::string formClass;
    std::string menuValue;
    std::string className;
    std::int16_t itemIndex = 0;
};

// Inserts a handler into the form's class through the event-handler service:
// (control name, event name, wizard allowed) -> the handler's name, "" when
// none was inserted. An empty control name asks for a window message's handler.
using InsertHandler = std::function<std::string(const std::string&, const std::string&, bool)>;

class MenuCommandHandler {
public:
    MenuCommandHandler(const LibraryState& library, const resources::clsResEdit& model, InsertHandler insert)
        : library_(library), model_(model), insert_(std::move(insert)) {}

    void HandleMenuClick(const MenuClick& click);

private:
    struct CommandItem {
        std::string identifier;
        std::string name;
    };
    struct FoundLine {
        std::int32_t line = 0;
        std::string text;
    };

    std::optional<CommandItem> CommandOf__(const MenuClick& click) const;
    std::optional<FoundLine> FindOrInsertWhenCommand__(const std::string& file, const CommandItem& item);
    static std::optional<FoundLine> FindWhenCommand__(Editor& editor, const std::string& identifier);
    bool InsertCommand__(const std::string& file, const CommandItem& item);
    bool InsertDispatchBlock__();
    void ShowHandler__(const std::string& file, const std::string& className, const FoundLine& found);

    const LibraryState& library_;
    const resources::clsResEdit& model_;
    InsertHandler insert_;
};

} // namespace cbuilder::codegen
