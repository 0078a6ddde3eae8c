#pragma once

// The namespaces of the ODF elements the protocol's styles are written in.
namespace rezadiv::odf {

inline constexpr char Office[] = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
inline constexpr char Style[] = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
inline constexpr char Text[] = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
inline constexpr char Table[] = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
inline constexpr char Fo[] = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0";

}  // namespace rezadiv::odf
