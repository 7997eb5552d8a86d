#pragma once
// Test helper: a scratch folder tree of small files, removed with
// everything in it, and names inside it joined as the system joins them.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace Unit_Tests {

class Test_Tree {
public:
    Test_Tree()
    {
        static std::atomic<int> Serial{0};
        const auto Stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        Root_ = std::filesystem::temp_directory_path() /
                ("scrutor-unit-" + std::to_string(Stamp) + "-" + std::to_string(Serial++));
        std::filesystem::create_directories(Root_);
    }
    ~Test_Tree()
    {
        std::error_code Ignored;
        std::filesystem::remove_all(Root_, Ignored);
    }
    Test_Tree(const Test_Tree&) = delete;
    Test_Tree& operator=(const Test_Tree&) = delete;

    // Writes File (a name relative to the root, folders separated by "/"),
    // making its folders.
    void Write(const std::string& File, const std::string& Content = "") const
    {
        const std::filesystem::path P = Root_ / std::filesystem::path(File).make_preferred();
        std::filesystem::create_directories(P.parent_path());
        std::ofstream(P, std::ios::binary) << Content;
    }
    void Folder(const std::string& Name) const
    {
        std::filesystem::create_directories(Root_ / std::filesystem::path(Name).make_preferred());
    }

    // The root, and a name below it, with the platform's separator.
    std::string Root() const { return Root_.string(); }
    std::string operator/(const std::string& Name) const
    {
        return (Root_ / std::filesystem::path(Name).make_preferred()).string();
    }

private:
    std::filesystem::path Root_;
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
