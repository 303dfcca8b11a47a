// Entry point of the twofold executable.
int main() { return 0; }
