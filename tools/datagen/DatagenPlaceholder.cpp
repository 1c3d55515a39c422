// Keeps the library non-empty while the generator has no other sources.
namespace datagen {
int placeholder() { return 0; }
}
