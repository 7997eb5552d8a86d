#pragma once
// Test helper: a tree of small files in the foundation's scratch folder,
// removed with everything in it, and names inside it joined as the system
// joins them.

#include "foundation/testing/test_support.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Unit_Tests {

class Test_Tree {
public:
    Test_Tree() = default;
    Test_Tree(const Test_Tree&) = delete;
    Test_Tree& operator=(const Test_Tree&) = delete;

    // Writes File (a name relative to the root, folders separated by "/"),
    // making its folders.
    void Write(const std::string& File, const std::string& Content = "") const
    {
        Test_Support::Write_Bytes(Scratch_.Native_Path(File), Content);
    }
    void Folder(const std::string& Name) const { std::filesystem::create_directories(Scratch_.Native_Path(Name)); }

    // The root, and a name below it, with the platform's separator.
    std::string Root() const { return Scratch_.Native_Path().string(); }
    std::string operator/(const std::string& Name) const { return Scratch_.Native_Path(Name).string(); }

private:
    Test_Support::Scratch_Folder Scratch_;
};

// Runs a test body in another current folder and comes back.
class In_Folder {
public:
    explicit In_Folder(const std::string& Folder) : Saved_(std::filesystem::current_path())
    {
        std::filesystem::current_path(Folder);
    }
    ~In_Folder()
    {
        std::error_code Ignored;
        std::filesystem::current_path(Saved_, Ignored);
    }
    In_Folder(const In_Folder&) = delete;
    In_Folder& operator=(const In_Folder&) = delete;

private:
    std::filesystem::path Saved_;
};

} // namespace Unit_Tests
