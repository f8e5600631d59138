// Writes the built-in design as the program saves it, the first seed of the fuzz corpus.
#include "compute/design.h"
#include "io/designfile.h"

#include <cstdio>

int main()
{
    const QByteArray json = io::designToJson(compute::Design());
    return std::fwrite(json.constData(), 1, static_cast<size_t>(json.size()), stdout) ==
                   static_cast<size_t>(json.size())
               ? 0
               : 1;
}
