/*
 * Reads the project's file name and its files collection: each getter looks up the member by name,
 * invokes it and checks the status before using the result.
 */
#include "ProjectWrapper.h"

#include "MemberCall.h"

// The base class is default-constructed, so only the dispatch pointer carries over.
ProjectWrapper::ProjectWrapper(const ProjectWrapper& other) : VelkControl()
{
    AttachDispatch(other.GetIDispatch());
}

ProjectWrapper& ProjectWrapper::operator=(const ProjectWrapper& other)
{
    // Assigning an object to itself leaves its attached dispatch untouched.
    if (this != &other)
        AttachDispatch(other.GetIDispatch());
    return *this;
}

LPCSTR ProjectWrapper::GetClassName()
{
    return "ACTIVEX";
}

VelkString ProjectWrapper::GetFileName()
{
    VelkString strResult;
    InvokeHelper(MemberDispID(*this, "FileName"), DISPATCH_PROPERTYGET, 0x7F, &strResult, 0);
    CheckLastCall(*this);
    return strResult;
}

FilesWrapper ProjectWrapper::GetFiles()
{
    IDispatch* pFiles = 0;
    InvokeHelper(MemberDispID(*this, "files"), DISPATCH_PROPERTYGET, VT_DISPATCH, &pFiles, 0);
    CheckLastCall(*this);
    // The wrapper takes over the reference the call returned.
    FilesWrapper files(pFiles);
    if (pFiles)
        pFiles->Release();
    return files;
}
