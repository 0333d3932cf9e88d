// ui_codegen: writes the holder class of a window or widget template.
//   ui_codegen --in <template.json> --out <header.h> [--class Name | --class-suffix S] [--base Class]
//              [--base-include header]
//              [--namespace ns] [--type Name=header]...
#include "tools/ui_codegen/UiHolderGenerator.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Gives the process exit code: 0 when the header is written or already up to date, 1 when reading,
// loading or writing fails, 2 for a bad command line.
int Run(int argc, char** argv) {
    tools::HolderOptions options;
    std::string in;
    std::string out;
    // Options come in pairs: for "--in a.json --out b.h" argc is 5, so i takes 1 and 3.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--in")
            in = value;
        else if (key == "--out")
            out = value;
        else if (key == "--class")
            options.className = value;
        else if (key == "--class-suffix")
            options.classSuffix = value;
        else if (key == "--base")
            options.baseClass = value;
        else if (key == "--base-include")
            options.baseInclude = value;
        else if (key == "--namespace")
            options.nameSpace = value;
        else if (key == "--source")
            options.source = value;
        else if (key == "--type" && value.find('=') != std::string::npos) {
            // Splits at the first '=': "Page=ui/Page.h" maps Page to ui/Page.h. A --type value
            // without '=' fails the condition above and ends up as an unknown option.
            options.typeHeaders[value.substr(0, value.find('='))] = value.substr(value.find('=') + 1);
        } else {
            std::cerr << "ui_codegen: unknown option " << key << "\n";
            return 2;
        }
    }
    if (in.empty() || out.empty()) {
        std::cerr << "ui_codegen: --in and --out are required\n";
        return 2;
    }
    std::ifstream file(in);
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // catches together with a file that didn't open.
    const nlohmann::json root = nlohmann::json::parse(file, nullptr, false);
    if (!file || root.is_discarded()) {
        std::cerr << "ui_codegen: " << in << ": not readable JSON\n";
        return 1;
    }
    if (options.source.empty()) options.source = in;
    tools::UiHolderGenerator generator(options);
    const bool ok = generator.Load(root);
    // Warnings are printed before the result is checked, so a failed load still shows what was
    // collected.
    for (const auto& w : generator.warnings()) std::cerr << "ui_codegen: " << in << ": " << w << "\n";
    if (!ok) return 1;
    const std::string text = generator.Header();
    // Rewrite only on change, so dependants rebuild only when the template really changed.
    std::ifstream previous(out);
    std::stringstream old;
    old << previous.rdbuf();
    // When the header doesn't exist yet, `previous` is in a failed state and the comparison is
    // skipped, so the file gets written.
    if (previous && old.str() == text) return 0;
    std::ofstream result(out, std::ios::trunc);
    result << text;
    return result ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "ui_codegen: " << e.what() << "\n";
        return 1;
    }
}
