// Cli.cpp: subcommands and flags of the slidegate binary.
#include "app/Cli.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

#include "app/DataDir.h"
#include "app/PlayCommand.h"
#include "app/PrefsCommands.h"

namespace slidegate {

int RunCli(int argc, char** argv) {
    CLI::App app{"Slidegate: swipe the block, push the coloured blocks out through their doors.",
                 "slidegate"};
    app.set_version_flag("--version", std::string("slidegate ") + SLIDEGATE_VERSION);
    app.require_subcommand(0, 1);

    std::string dataDir;
    auto addDataDir = [&dataDir](CLI::App* command) {
        command->add_option("--data-dir", dataDir,
                            "Folder of the saved progress (default $XDG_DATA_HOME/slidegate)");
    };

    CLI::App* play = app.add_subcommand("play", "Play the game (the default command)");
    addDataDir(play);

    CLI::App* record = app.add_subcommand("record", "Print the saved progress record on one line");
    addDataDir(record);

    CLI::App* prefs = app.add_subcommand("prefs", "Read and write the key-value store by hand");
    prefs->require_subcommand(1);
    addDataDir(prefs);
    std::string key, value;
    CLI::App* list = prefs->add_subcommand("list", "List every key with its type and value");
    CLI::App* get = prefs->add_subcommand("get", "Print the value stored under KEY");
    get->add_option("KEY", key, "Key")->required();
    CLI::App* set =
        prefs->add_subcommand("set", "Store VALUE under KEY (text unless --int or --float)");
    set->add_option("KEY", key, "Key")->required();
    set->add_option("VALUE", value, "Value")->required();
    bool asInt = false, asFloat = false;
    auto* intFlag = set->add_flag("--int", asInt, "Store a 32-bit integer");
    set->add_flag("--float", asFloat, "Store a decimal number")->excludes(intFlag);
    CLI::App* del = prefs->add_subcommand("delete", "Remove KEY from the store");
    del->add_option("KEY", key, "Key")->required();
    for (CLI::App* command : {list, get, set, del})
        addDataDir(command);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }

    try {
        const auto dir = ResolveDataDir(dataDir);
        if (*record) return PrintRecord(dir);
        if (*list) return PrefsList(dir);
        if (*get) return PrefsGet(dir, key);
        if (*set)
            return PrefsSet(dir, key, value,
                            asInt     ? PrefsType::Int
                            : asFloat ? PrefsType::Float
                                      : PrefsType::Text);
        if (*del) return PrefsDelete(dir, key);
        return RunPlay(dir);
    } catch (const std::exception& e) {
        std::cerr << "slidegate: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace slidegate
