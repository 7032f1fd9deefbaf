// The satchel program: reads the command line and hands it to the program.

#include <iostream>

#include "app/CommandLine.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = satchel::ParseCommandLine(argc, argv, error);
    if (!options) {
        std::cerr << "satchel: " << error << '\n';
        return 2;
    }
    return satchel::Program(*options).Run();
}
