#include "Shaders/Include/Mesh"

VARYING vec4 color;
VARYING vec2 texCoord;
VARYING vec4 fog;

#ifdef VERTEX
void main() {
    vec3 position, normal;
    PlaceVertex(position, normal);
    gl_Position = viewProjection * vec4(position, 1.0);
    color = VertexColor();
    texCoord = vertexTexCoord;
    fog = FogAt(position);
}
#else
void main() {
    vec4 surface = Textured(color, texCoord);
    outColor = vec4(Fogged(surface.rgb, fog), surface.a);
}
#endif
