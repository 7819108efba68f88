#pragma once

#include "engine/app/Engine.h"
#include "engine/script/ScriptCommand.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace engine {

// Plays a script against the engine on the game clock, as a player would.
// Lines are read as they are needed, so a script can come from another
// program that reads what `dump` prints.
class ScriptRunner final {
public:
    using DumpExtra = std::function<void(std::ostream&)>;

    ScriptRunner(Engine& engine, std::istream& lines, std::ostream& output);

    // Runs the next command; false when the script has ended or failed.
    bool runNext();
    bool hasFailed() const { return failed; }
    // Game-specific lines printed after the objects of a dump.
    void setDumpExtra(DumpExtra extra) { dumpExtra = std::move(extra); }

private:
    // The next line without its end; false at the end of the script or when it failed.
    bool readLine(std::string& line);
    bool fail(const std::string& error);
    void tap(double fractionX, double fractionY);
    void drag(const ScriptCommand& command);
    void dump();

    Engine& engine;
    std::istream& lines;
    std::ostream& output;
    DumpExtra dumpExtra;
    int lineNumber = 0;
    bool failed = false;
};

}  // namespace engine
