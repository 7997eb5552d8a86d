#include "engine/source_file.hpp"

#include "engine/testing/test_fixtures.hpp"

#include <windows.h>

#include <string>

namespace {

using Engine_Testing::Engine_Test;
using Scrutor::Vorn::Source_File;

class Source_File_Kinds : public Engine_Test {};

// Only disk files are read: a named pipe (with its server waiting) and the
// null device are refused at once, as files that cannot be opened. (Wine
// gives a program without a console no CON to open.)
TEST_F(Source_File_Kinds, Pipes_And_Devices_Are_Not_Sources)
{
    const std::string Pipe = "\\\\.\\pipe\\scrutor-source-" + std::to_string(::GetCurrentProcessId());
    // One instance of the pipe for each of the two openings below.
    HANDLE Servers[2];
    for (HANDLE& Server : Servers) {
        Server = ::CreateNamedPipeA(Pipe.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                    PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, Server);
    }
    const std::string Plain = Write("plain.adb", "x\r\n");
    struct Case {
        std::string Name;
        bool Special;
    } const Cases[] = {
        {Pipe, true}, {"NUL", true}, {Folder.string(), true},
        {Plain, false}, {(Folder / "missing.adb").string(), false},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(C.Special, Scrutor::Vorn::Is_Special_File(C.Name)) << C.Name;
        Source_File Source;
        if (C.Name == Plain) {
            Source.Open(C.Name);
            EXPECT_EQ("x", Source.Next_Line());
        } else {
            EXPECT_THROW(Source.Open(C.Name), Scrutor::Vorn::Source_Name_Error) << C.Name;
            EXPECT_FALSE(Source.Is_Open()) << C.Name;
        }
    }
    for (HANDLE Server : Servers) ::CloseHandle(Server);
}

} // namespace
