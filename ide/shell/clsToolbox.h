// The form designer's control palette and the workspace's snippet tree, as
// start-up creates them and the main window switches between them. Their
// palette buttons and snippets come with the documents and the workspace.
#pragma once

namespace velkast::shell {

class clsToolbox {
public:
    void SetVisible(bool visible) { visible_ = visible; }
    bool Visible() const { return visible_; }
    // Rebuilds the built-in palette.
    void RestoreOriginalToolbox() {}

private:
    bool visible_ = false;
};

class clsCodeToolbox {
public:
    void SetVisible(bool visible) { visible_ = visible; }
    bool Visible() const { return visible_; }
    // Clears the snippet tree.
    void CloseProject() {}

private:
    bool visible_ = false;
};

}
