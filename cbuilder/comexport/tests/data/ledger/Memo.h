// CMemo: could be exported, but carries no COM export tag.
#ifndef MEMO_H
#define MEMO_H

class CMemo : public VelkCOMServerItem
{
public:
	COM_EXPORT long Length();
};

#endif
