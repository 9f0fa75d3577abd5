// A class tree in its own window over the sample project loaded from a copy,
// for the tests that read the two views back.
#pragma once

#include "ClassTreeWindow.h"
#include "SampleProject.h"
#include "TreeReader.h"

#include <gtest/gtest.h>

namespace codescan::win::testing {

// Gives a test a ClassTreeWindow over its own copy of the sample project. The window is created on
// core_ before the project is loaded into that same core, so the views are filled by the load. The
// node helpers find nodes by their text in the live view, and Key and Tag ask the tree for what it
// keeps beside that text.
class ClassTreeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = CopySample(::testing::UnitTest::GetInstance()->current_test_info()->name());
        window_ = ClassTreeWindow::Create(nullptr, core_);
        ASSERT_TRUE(window_);
        ASSERT_TRUE(core_->Load(folder_ + "sample.vkp"));
    }

    ClassTree& Tree() { return window_->Tree(); }
    HWND ClassView() const { return window_->ClassViewWindow(); }
    HWND FileView() const { return window_->FileViewWindow(); }
    HTREEITEM ProjectNode() const { return FirstRootNode(ClassView()); }
    HTREEITEM ClassNode(const std::string& name) const { return ChildNamed(ClassView(), ProjectNode(), name); }
    HTREEITEM ExpandedClassNode(const std::string& name)
    {
        HTREEITEM node = ClassNode(name);
        ExpandByUser(ClassView(), node);
        return node;
    }
    std::string Key(HTREEITEM node) { return Tree().ClassView().Key(node); }
    std::string Tag(HTREEITEM node) { return Tree().ClassView().Tag(node); }

    // Members are destroyed in reverse order, so window_ goes before this reference to the core.
    std::shared_ptr<TreeViewCore> core_ = std::make_shared<TreeViewCore>();
    std::unique_ptr<ClassTreeWindow> window_;
    std::string folder_;
};

} // namespace codescan::win::testing
