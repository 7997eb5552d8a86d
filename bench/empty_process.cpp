// The floor of vorn_wall_time.sh: a statically linked program that does
// nothing, so that what the machine charges for any process at all can be
// told apart from what the console program itself costs.

int main() { return 0; }
