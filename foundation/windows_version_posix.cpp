// Linux backend of Windows.Version. A program's version block is the section
// ".scrutor_version" of its ELF file, written by the build: a marker string,
// then pairs of NUL-terminated strings, the query path of a value
// ("\StringFileInfo\040904E4\ProductName") and the value. The block of the
// module that holds this code is read where it lies in memory, the same
// bytes as its file's section (the build names it, see cmake/Scrutor.cmake).

#include "foundation/windows_version.hpp"

#include "foundation/text.hpp"

#include <elf.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

// The version block of this module, when the build gave it one.
extern "C" {
extern const char Scrutor_Version_Block[] __attribute__((weak, visibility("hidden")));
extern const unsigned long Scrutor_Version_Block_Size __attribute__((weak, visibility("hidden")));
}

namespace Windows::Version {

namespace {

constexpr const char* Section_Name = ".scrutor_version";
constexpr const char* Block_Marker = "SCRUTOR VERSION BLOCK 1";
constexpr std::uint64_t Largest_Block = 1 << 20;

template <typename T>
bool Read_At(int File, std::uint64_t Offset, T* Data, std::size_t Count = 1)
{
    char* Into = reinterpret_cast<char*>(Data);
    std::size_t Left = sizeof(T) * Count;
    while (Left > 0) {
        const ssize_t N = ::pread(File, Into, Left, static_cast<off_t>(Offset));
        if (N < 0 && errno == EINTR) continue;
        if (N <= 0) return false;
        Into += N;
        Offset += static_cast<std::uint64_t>(N);
        Left -= static_cast<std::size_t>(N);
    }
    return true;
}

// The bytes of the version section of an ELF file; empty when it has none.
std::vector<char> Read_Sections(int File)
{
    std::vector<char> Block;
    Elf64_Ehdr Header;
    if (!Read_At(File, 0, &Header) || std::memcmp(Header.e_ident, ELFMAG, SELFMAG) != 0
        || Header.e_ident[EI_CLASS] != ELFCLASS64 || Header.e_shentsize != sizeof(Elf64_Shdr)
        || Header.e_shnum == 0 || Header.e_shstrndx >= Header.e_shnum)
        return Block;
    std::vector<Elf64_Shdr> Sections(Header.e_shnum);
    if (!Read_At(File, Header.e_shoff, Sections.data(), Sections.size())) return Block;
    const Elf64_Shdr& Names_Section = Sections[Header.e_shstrndx];
    if (Names_Section.sh_size > Largest_Block) return Block;
    std::vector<char> Names(Names_Section.sh_size + 1, '\0');
    if (!Read_At(File, Names_Section.sh_offset, Names.data(), Names_Section.sh_size)) return Block;
    for (const Elf64_Shdr& Section : Sections) {
        if (Section.sh_name >= Names_Section.sh_size || std::strcmp(&Names[Section.sh_name], Section_Name) != 0
            || Section.sh_type == SHT_NOBITS || Section.sh_size > Largest_Block)
            continue;
        Block.assign(Section.sh_size, '\0');
        if (!Read_At(File, Section.sh_offset, Block.data(), Block.size())) Block.clear();
        break;
    }
    return Block;
}

std::vector<char> Read_Block(const std::string& Path)
{
    if (&Scrutor_Version_Block_Size != nullptr && Scrutor_Version_Block != nullptr && Path == Module_File())
        return std::vector<char>(Scrutor_Version_Block, Scrutor_Version_Block + Scrutor_Version_Block_Size);
    const int File = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (File < 0) return std::vector<char>();
    std::vector<char> Block = Read_Sections(File);
    ::close(File);
    return Block;
}

} // namespace

std::string Value(const std::string& Key, const std::string& File)
{
    std::vector<char> Block = Read_Block(File);
    Block.push_back('\0');
    std::vector<std::string_view> Strings;
    for (std::size_t I = 0; I + 1 < Block.size();) {
        std::string_view S(&Block[I]);
        Strings.push_back(S);
        I += S.size() + 1;
    }
    if (Strings.empty() || Strings[0] != Block_Marker) throw No_Version_Info();
    std::string Path = Query_Path(Key);
    for (std::size_t I = 1; I + 1 < Strings.size(); I += 2) {
        if (!Text::Equal(Strings[I], Path, false)) continue;
        if (Strings[I + 1].size() > 1000) throw std::length_error("version value longer than 1000 characters");
        return std::string(Strings[I + 1]);
    }
    throw No_Version_Info();
}

} // namespace Windows::Version
