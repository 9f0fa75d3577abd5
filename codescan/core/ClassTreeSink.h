// The tree operations that the project model drives. The class-tree control
// implements them over its two tree views; tests record them.
#pragma once

namespace codescan {

class clsOneFile;
class clsClassObject;
struct clsOneItem;

class ClassTreeSink {
public:
    virtual ~ClassTreeSink() = default;

    virtual void AddFileNode(clsOneFile& file) = 0;
    virtual void RemoveFileNode(clsOneFile& file) = 0;
    virtual void AddClassNode(clsOneFile& file, clsClassObject& cls) = 0;
    virtual void AddFunctionNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file) = 0;
    virtual void AddVariableNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file) = 0;
    virtual void RemoveFunctionNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file) = 0;
    virtual void RemoveVariableNode(clsOneItem& item, clsClassObject& cls, clsOneFile& file) = 0;
    virtual void RemoveClassNodes(clsClassObject& cls, clsOneFile& file) = 0;
    // Every class node back to its placeholder.
    virtual void CollapseClassNodes() = 0;
    // Class nodes that no shown file gives anything to show any more.
    virtual void PruneEmptyClassNodes() = 0;
};

} // namespace codescan
