// A Gaussian nine texels wide along one axis, in five reads that each fall between two texels.

uniform sampler2D u_texture;
uniform vec2 u_step;

in vec2 v_uv;

out vec4 o_color;

vec4 BothSides(float texels) {
    return texture(u_texture, v_uv + u_step * texels) + texture(u_texture, v_uv - u_step * texels);
}

void main() {
    o_color = texture(u_texture, v_uv) * 0.227027 + BothSides(1.384615) * 0.316216 + BothSides(3.230769) * 0.070270;
}
