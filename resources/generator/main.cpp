// Draws every picture of the catalogue and writes the C++ source that builds them into
// the program: picture_generator <output.cpp>

#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "resources/catalogue.h"
#include "resources/generator/art.h"
#include "resources/generator/gif_encoder.h"

namespace {

void WriteSource(std::ofstream& out) {
  out << "// Written by the picture generator; do not edit.\n"
         "#include \"resources/embedded_pictures.h\"\n\n"
         "namespace resources {\nnamespace {\n\n";
  for (const resources::Picture& picture : resources::Catalogue) {
    const QImage image = generator::DrawPicture(picture);
    if (image.width() != picture.width || image.height() != picture.height) {
      throw std::runtime_error("picture " + std::to_string(picture.id) + " has the wrong size");
    }
    const std::vector<unsigned char> gif = generator::EncodeGif(image);
    out << "const unsigned char Gif" << picture.id << "[] = {";
    for (std::size_t i = 0; i < gif.size(); ++i) {
      out << (i % 24 == 0 ? "\n" : "") << static_cast<unsigned>(gif[i]) << ',';
    }
    out << "};\n";
  }
  out << "\n}  // namespace\n\n"
         "const std::array<std::span<const unsigned char>, PictureCount> EmbeddedGifs{{\n";
  for (const resources::Picture& picture : resources::Catalogue) {
    out << "    Gif" << picture.id << ",\n";
  }
  out << "}};\n\n}  // namespace resources\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output.cpp>\n", argv[0]);
    return 2;
  }
  // Fonts need a GUI application; the offscreen platform needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::string target = argv[1];
  const std::string partial = target + ".part";
  try {
    {
      std::ofstream out(partial, std::ios::binary | std::ios::trunc);
      WriteSource(out);
      if (!out) throw std::runtime_error("cannot write " + partial);
    }
    // Renamed only when complete, so an interrupted run never leaves a half source.
    if (std::rename(partial.c_str(), target.c_str()) != 0) {
      throw std::runtime_error("cannot rename " + partial);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "picture_generator: %s\n", error.what());
    std::remove(partial.c_str());
    return 1;
  }
  return 0;
}
