// The satchel program: reads the command line and hands it to the program.

#include <iostream>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "engine/render/gl/LeakCheckerDefaults.h"

int main(int argc, char** argv) {
    satchel::Result<satchel::Options> options = satchel::ParseCommandLine(argc, argv);
    if (!options.Ok()) {
        std::cerr << "satchel: " << options.Error() << '\n';
        return 2;
    }
    return satchel::Program(std::move(options).Value()).Run();
}
