// CJournal: carries a COM export tag but no COM object base, so it is not
// exported.
#ifndef JOURNAL_H
#define JOURNAL_H

class CJournal
{
public:
	COM_EXPORT long Lines();
};

#endif
