x = 1 /* not a block
y = 2
z = 3
