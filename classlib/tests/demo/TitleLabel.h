// CTitleLabel: the title's own label class, chosen for it in the designer
// by its "(ControlClass)".
#ifndef TITLELABEL_H
#define TITLELABEL_H

class CTitleLabel : public VelkLabel
{
};

#endif
